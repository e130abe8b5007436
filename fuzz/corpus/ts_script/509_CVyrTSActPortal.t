CQelTSTrigger
{
    tid = "509";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActPortal
            {
                widx = "3";
                px = "1";
            }
        }
    }
}
