# The blow that fells the hero.
length 0.45
level -15.5 at 0.12
punch 17

skin     0     0.4    0  pitch=190,88,62,55
noise    0     0.2    0  band=1500,450
crackle  0.01  0.13  -5  band=2300 density=450
