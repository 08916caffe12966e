# A plate buckled on.
length 0.55
level -10 at 1
room 20

noise  0     0.12  -6  band=2500,5500 q=4 env=rise
metal  0.09  0.14  -2  pitch=430
metal  0.17  0.35   0  pitch=645
skin   0.09  0.1   -5  pitch=180,130
