# An archer's heavier bow, and an arrow whistling in.
length 0.5
level -12 at 0.55

string  0     0.33   0  pitch=150,124,120 flutter=35,0.4
noise   0     0.03  -4  band=1500
noise   0.04  0.42  -4  band=2200,3400,2700 q=12 env=swell
