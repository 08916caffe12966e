# A swirl of cloth and a bright flourish; also rewards a struck target.
length 0.8
level -12 at 0.22
room 35

noise    0     0.18   -8  band=1200,4500 q=1.5 env=puff
celesta  0     0.75    0  beat=0.055 play=ad'^f'a'
glass    0.16  0.25  -13  pitch=4200 times=5 every=0.06 vary=4 fade=2
