# A window bursts and its shards rain down.
length 1
level -9 at 0.4
room 30

noise  0     0.22   0  high=2500
wood   0     0.08  -6  pitch=330
glass  0     0.3   -2  pitch=2300 times=4 every=0.012 vary=6
glass  0.08  0.13  -6  pitch=4300 times=18 every=0.035 scatter=0.06 vary=7 fade=0.9
