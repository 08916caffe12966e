# Washing whipped off the line.
length 0.32
level -16 at 0.22

noise  0     0.28   0  band=700,2200,1300 env=swell flutter=32,0.7
noise  0.13  0.04  -2  band=2600
