# A fingertip brushing parchment.
length 0.09
level -23 at 0.25

noise  0      0.06  -3  band=2200,3800 q=2 env=puff
wood   0.005  0.06   0  pitch=1480
