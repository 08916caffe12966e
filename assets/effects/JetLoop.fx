# The jetpack's sputtering burn.
loop 1.5
level -19 at 1

noise    0  1.8    0  low=1300 q=1.5 env=hold flutter=30,0.45
noise    0  1.8  -11  band=4200 q=3 env=hold
crackle  0  1.8   -9  band=700 density=130 env=hold
