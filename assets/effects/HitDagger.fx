# A thrown blade goes home.
length 0.24
level -7.5 at 1
punch 5

noise  0      0.05   0  band=4800,2200 q=2
skin   0.005  0.11  -1  pitch=290,140
metal  0.005  0.2   -9  pitch=2250
