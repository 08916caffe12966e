# A cage's lock gives and its bars clatter down.
length 0.85
level -9 at 0.5
punch 4
room 25

metal    0     0.35   0  pitch=470
crackle  0     0.15  -2  band=1800 density=500
skin     0     0.16  -3  pitch=150,85
metal    0.13  0.2   -6  pitch=780 times=5 every=0.09 scatter=0.05 vary=5 fade=2.5
