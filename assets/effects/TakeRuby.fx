# A warm chord of crystal.
length 0.95
level -9 at 0.7
room 45

vibraphone  0     0.9    0  beat=0.05 play=d^fad'
glass       0.15  0.6   -5  pitch=Fs6 times=2 every=0.06 step=8
crackle     0.1   0.5  -18  band=7000 q=9 density=70
