# The Knight's blade gathers light.
length 0.85
level -12 at 0.25
room 40

saw    0     0.55  -3  pitch=220,400,980 band=800,4200 q=3 env=rise flutter=22,0.5
noise  0     0.55  -5  band=1500,8000 q=5 env=rise
metal  0.52  0.32   0  pitch=2350
