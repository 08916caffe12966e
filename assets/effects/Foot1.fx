# A boot on packed earth.
length 0.11
level -20 at 0.08
punch 10

skin   0  0.07   0  pitch=160,110
noise  0  0.08  -2  band=1100,600
