# An assassin bursts out of the leaves.
length 0.38
level -12 at 0.2

sine     0     0.11   0  pitch=150,420,640 fm=1,0.8
noise    0     0.3   -2  band=900,2800 env=puff
crackle  0.02  0.33  -6  band=4400 density=600
