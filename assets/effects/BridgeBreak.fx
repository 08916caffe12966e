# Planks crack and tumble.
length 0.85
level -12 at 0.2
punch 8

crackle  0     0.25   0  band=2200,1000 density=400
wood     0     0.18  -1  pitch=170
wood     0.09  0.11  -4  pitch=360 times=8 every=0.07 scatter=0.06 vary=6 fade=1.8
noise    0     0.7   -8  low=600,150
