# A cool run of crystal.
length 0.8
level -10 at 0.6
room 45

glass  0  0.5    0  pitch=B5 times=3 every=0.06 step=5
noise  0  0.4  -20  band=6000,9000 q=3 env=puff
