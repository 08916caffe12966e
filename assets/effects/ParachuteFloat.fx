# Air in a canopy, with the hem fluttering.
loop 2
level -21 at 1

noise  0  2.4   0  band=520,680,480,560 q=1.2 env=hold gust=4,0.3
noise  0  2.4  -5  band=1700 env=hold flutter=15,0.8 gust=7,0.5
