# A small burst with sparks.
length 0.55
level -11 at 0.75
punch 7

noise    0     0.38   0  low=6000,1300,400
skin     0     0.18  -2  pitch=210,90
crackle  0.05  0.48  -7  high=3000 density=140
