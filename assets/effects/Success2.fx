# Horns and a shower of bells for a rare feat.
length 1.7
level -10 at 0.5
room 55

horns         0     1.6     0  beat=0.13 play=[G,DB]2[A,E^c][D^Fd]8
glockenspiel  0.39  1.25   -5  beat=0.06 play=d'^f'a'd''a'd''
noise         0     0.42  -17  high=4000 env=rise
