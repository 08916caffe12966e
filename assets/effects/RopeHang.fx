# Gloves running along a taut rope; played four times over.
loop 0.6
level -18 at 0.5

noise  0  0.8    0  band=1900 q=5 env=hold flutter=30,0.6
saw    0  0.25  -4  pitch=70,96,80 band=950 q=7 env=swell times=2 every=0.3 step=2
noise  0  0.8   -8  band=600 q=2 env=hold
