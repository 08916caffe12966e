# A boot on grit.
length 0.12
level -20 at 0.08
punch 10

skin     0  0.06   0  pitch=185,125
crackle  0  0.1   -3  band=2100 density=700
noise    0  0.05  -5  band=800
