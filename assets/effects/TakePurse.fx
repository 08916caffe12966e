# A leather purse, heavy with coins.
length 0.45
level -10 at 0.5

noise  0     0.1   -3  low=700 env=puff
coin   0.01  0.13   0  pitch=3100 times=9 every=0.028 scatter=0.025 vary=4 fade=1.2
