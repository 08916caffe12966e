# A flick of the wrist.
length 0.2
level -12 at 0.7

noise  0  0.18   0  band=1500,4200,2800 q=4 env=puff
noise  0  0.07  -7  band=700,1200 q=2 env=swell
