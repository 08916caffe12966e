# A stem plucked, and a soft harp.
length 0.75
level -12 at 0.45
room 35

sine   0     0.04   -6  pitch=420,980
noise  0     0.08  -14  band=4500 gust=90,0.8
harp   0.03  0.7     0  beat=0.06 play=^fab
