# Little steps tiptoe up the road.
length 1
level -12 at 0.4
room 30

pizzicato  0     0.95    0  beat=0.11 play=D^FEGA
noise      0     0.05  -16  band=1300 times=5 every=0.11 step=2
glass      0.44  0.5   -13  pitch=A6
