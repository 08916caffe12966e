# A blow dents the hero's armour.
length 0.55
level -9.2 at 0.25
punch 9

metal  0     0.42    0  pitch=690,660
noise  0     0.07   -1  band=3000
skin   0     0.16   -2  pitch=180,90
coin   0.12  0.1   -13  pitch=2400 times=4 every=0.07 scatter=0.03 vary=4 fade=2
