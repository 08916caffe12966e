# A lock springs open and a harp runs up.
length 1.4
level -12 at 0.2
room 45

metal  0     0.07  -4  pitch=900 times=2 every=0.07 step=4
harp   0.12  1.25   0  beat=0.05 play=DAde^fad'
bell   0.44  0.9   -8  pitch=D7
