# Cloth streams out and snaps full.
length 0.5
level -11 at 0.55

noise  0     0.14  -6  band=900,2600 env=rise flutter=45,0.6
noise  0.11  0.35   0  low=1400,300,180
skin   0.11  0.2   -2  pitch=95,135,120
