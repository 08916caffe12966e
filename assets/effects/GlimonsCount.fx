# One coin dropped in the bank.
length 0.16
level -19 at 0.13
punch 8

coin  0      0.14   0  pitch=2640
coin  0.025  0.08  -8  pitch=3700
