# A white flash: air sucked away, and a ring.
length 0.85
level -12 at 0.3
room 50

noise  0     0.6   0  band=6500,2500,900,500 q=2 env=puff
sine   0     0.5  -9  pitch=2400,1200,800 fm=1.5,1.2
glass  0.02  0.7  -9  pitch=B6
