# A brass fanfare for a cleared zone.
length 1.5
level -8 at 0.7
room 45

brass  0     1.4    0  beat=0.11 play=[DA,][^FD][A^F][dA^FD]8
skin   0.33  0.6   -5  pitch=D2
bell   0.33  1    -13  pitch=D7
