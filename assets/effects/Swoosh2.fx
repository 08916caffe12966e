# A spear jabs.
length 0.28
level -13 at 0.2

noise  0     0.26    0  band=500,1100,2100 q=3.5 env=0,0.3,1,0.7,0.2,0
wood   0     0.04  -15  pitch=380
noise  0.06  0.12   -9  band=3400 q=2 env=swell
