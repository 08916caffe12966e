# The hero's bowstring, and the arrow leaving.
length 0.38
level -11 at 0.55

string  0     0.28   0  pitch=215,185,180
wood    0     0.04  -5  pitch=700
noise   0.01  0.32  -4  band=5200,2200 q=4 env=puff
