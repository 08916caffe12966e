# The rarest treasure: a choir and a bell.
length 1.5
level -9 at 0.75
room 60

choir  0     1.4    0  play=[Ad^fa]13
bell   0     1.3   -1  pitch=D6
glass  0.08  0.4  -10  pitch=A6 times=4 every=0.08 step=5 fade=2
