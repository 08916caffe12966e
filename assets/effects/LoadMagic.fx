# A spell swells in the Wizard's hands.
length 1.7
level -13 at 0.19
room 55

saw    0    1.5    0  pitch=110,147,220,330 vibrato=7,0.4 band=400,900,2800 q=4 env=0,0.3,0.5,0.7,0.9,1,0
sine   0    1.5   -5  pitch=311,415,622,933 fm=2.01,1 flutter=12,0.6 env=0,0.2,0.4,0.7,1,1,0
glass  0.2  0.22  -9  pitch=1200 times=12 every=0.1 step=1.7 fade=-0.5
