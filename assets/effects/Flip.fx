# A somersault: three turns through the air.
length 0.48
from 0.08
level -14 at 0.2

noise  0  0.17    0  band=600,1900,900 q=3 env=swell times=3 every=0.125 step=3 fade=2
noise  0  0.4   -13  band=3000 env=puff flutter=34,0.8
