# Taut canvas, or a mushroom's cap, gives and springs back.
length 0.4
level -8 at 0.6

skin   0     0.35    0  pitch=115,150,240,290
sine   0.02  0.28   -4  pitch=170,330,460 vibrato=21,1 env=puff
noise  0     0.1   -10  band=700,1500
