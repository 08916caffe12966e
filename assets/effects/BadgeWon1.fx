# The first badge: two chimes.
length 0.9
level -12 at 1
room 40

glockenspiel  0  0.85   0  beat=0.07 play=ad'
string        0  0.6   -5  pitch=D4
