# A club's sharp knock and rebound.
length 0.3
level -9 at 0.4
punch 6

noise  0      0.06  -8  band=1500,600 q=2 env=swell
wood   0.025  0.15   0  pitch=470,430 times=2 every=0.06 step=-2 fade=9
noise  0.025  0.04  -4  band=2400
skin   0.025  0.16  -4  pitch=180,95
