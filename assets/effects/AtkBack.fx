# An elbow thrown backwards.
length 0.28
level -9 at 0.52
punch 8

noise  0     0.07  -7  band=2200,700 q=2 env=swell
skin   0.03  0.18   0  pitch=210,105,85
noise  0.03  0.07  -2  band=1300
