# A body plumps into straw.
length 0.55
level -10 at 1

noise    0  0.2   0  low=420,160 env=puff
crackle  0  0.5  -3  band=4200,3000 density=900 env=puff
noise    0  0.3  -9  band=2400 env=puff gust=50,0.7
