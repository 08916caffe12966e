# The flat of a shovel: pang.
length 0.5
level -10 at 0.27
punch 4

metal  0  0.48   0  pitch=505,490 vibrato=11,0.2
noise  0  0.04  -4  band=2000
skin   0  0.1   -5  pitch=190,110
