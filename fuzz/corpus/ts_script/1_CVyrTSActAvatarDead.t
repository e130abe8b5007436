CQelTSTrigger
{
    tid = "1";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActAvatarDead
            {
                start = "255";
                taid = "255";
            }
        }
    }
}
