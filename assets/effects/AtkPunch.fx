# A fist lands.
length 0.22
level -9 at 0.4
punch 11

skin     0      0.15    0  pitch=260,125,95
noise    0      0.045   0  band=1700 q=1.4
crackle  0.005  0.06   -8  band=3200 density=600
