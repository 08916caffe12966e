# A slash that rings.
length 0.42
level -9 at 0.4
punch 4

noise  0     0.14   0  band=1800,5500,2400 q=2.5 env=swell
metal  0.04  0.36  -3  pitch=1480
skin   0.04  0.1   -5  pitch=210,115
