# The second badge: three chimes, higher.
length 1
level -11 at 1
room 40

glockenspiel  0  0.95   0  beat=0.065 play=ad'^f'
string        0  0.6   -6  pitch=D4 times=2 every=0.065 step=4
