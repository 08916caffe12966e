# A heel, then the toe.
length 0.13
level -20 at 0.08
punch 10

skin   0  0.06   0  pitch=145,105
noise  0  0.04  -2  band=950 times=2 every=0.04 step=5 fade=4
