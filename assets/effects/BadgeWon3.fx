# The third badge: four chimes and a shimmer.
length 1.2
level -10 at 1
room 45

glockenspiel  0    1.15    0  beat=0.06 play=d'^f'a'd''
string        0    0.7    -6  pitch=D4 times=2 every=0.12 step=7
glass         0.2  0.3   -16  pitch=5000 times=6 every=0.07 vary=3 fade=2
