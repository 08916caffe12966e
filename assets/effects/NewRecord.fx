# A trumpet call over a cymbal.
length 1.2
level -10 at 0.5
room 45

trumpet  0     1.1     0  beat=0.09 play=AAA[d^f]8
noise    0.27  0.85  -11  high=5000
skin     0.27  0.3    -7  pitch=110,90
