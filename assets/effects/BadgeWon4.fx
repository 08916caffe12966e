# A medal or a trophy: tower bells and a choir.
length 1.6
level -9 at 1
room 50

bells  0    1.5    0  beat=0.1 play=Ad
choir  0    1.5   -5  play=[D^FAd]14
bell   0.1  0.6  -11  pitch=D6 times=3 every=0.08 step=7 fade=2
