# Gold headgear rings twice: a helmet or a crown.
length 0.7
level -10 at 0.3
room 25

metal  0     0.25   -3  pitch=D5
bell   0.04  0.55    0  pitch=D6 times=2 every=0.09 step=7
coin   0.18  0.15  -12  pitch=3900 times=3 every=0.06 vary=2
