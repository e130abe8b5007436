CQelTSTrigger
{
    tid = "526";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckTolvarState
            {
                md = "3";
                st = "2";
            }
        }
    }
}
