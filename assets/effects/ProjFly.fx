# An axe turning end over end.
loop 0.64
level -12 at 0.8

noise  0  0.2    0  band=450,1350,520 q=3.5 env=swell times=4 every=0.16 vary=0.6
noise  0  0.8  -17  band=2900 q=10 env=hold
