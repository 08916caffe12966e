# The edge of a shovel: a scrape and a wobbling pong.
length 0.55
level -10 at 0.27
punch 4

noise  0     0.07  -6  band=2800,4200 q=5 env=puff
metal  0.02  0.5    0  pitch=385,410 flutter=14,0.5
wood   0.02  0.08  -4  pitch=260
