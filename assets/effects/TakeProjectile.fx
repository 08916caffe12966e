# A blade slid into the belt.
length 0.35
level -11 at 0.5

noise  0     0.12  -2  band=3000,7000 q=6 env=swell
wood   0.09  0.07  -1  pitch=640
coin   0.09  0.24   0  pitch=B6
